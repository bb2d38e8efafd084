    1
    6
    1
Endpoint Separation (ft)
Force in k.lbs
Interpolation Table for Horizontal Force
   12
    1
       .00
     59.75
    105.65
    183.57
    311.71
    512.72
    805.29
   1179.66
   1973.29
   2001.33
   2011.15
   2018.08
       .00
       .05
       .10
       .20
       .40
       .80
      1.60
      3.20
     33.20
     63.20
     93.20
    123.20
Net Horizontal Force
    1
Endpoint Separation (ft)
Force in k.lbs
Interpolation Table for Total Tension at  Barge
   12
    0
     14.03
     14.04
     14.04
     14.04
     14.04
     14.06
     14.13
     14.40
     36.08
     64.78
     94.29
    124.04
Line Tension at  Barge
    1
Endpoint Separation (ft)
Force in k.lbs
Interpolation Table for Total Tension at  Tug 
   12
    0
     13.97
     13.97
     13.97
     13.97
     13.97
     13.99
     14.06
     14.33
     35.98
     64.68
     94.20
    123.95
Line Tension at  Tug 
    1
Endpoint Separation (ft)
Angle in degrees
Interpolation Table for Line angle at  Barge
   12
    0
    -90.00
    -89.80
    -89.59
    -89.18
    -88.37
    -86.74
    -83.50
    -77.16
    -23.04
    -12.68
     -8.74
     -6.68
Line angle at  Barge
    1
Endpoint Separation (ft)
Angle in degrees
Interpolation Table for Line angle at  Tug 
   12
    0
     90.00
     89.79
     89.59
     89.18
     88.36
     86.72
     83.46
     77.09
     22.69
     12.30
      8.35
      6.29
Towline angle at  Tug 
